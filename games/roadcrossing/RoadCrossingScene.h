#pragma once
// The road crossing scene "GameRoadCrossing".
namespace RoadCrossingScene {
void Build();
}
