#pragma once
// The rampage scene "DestroyScene": a friendly gorilla grows by wrecking a town.
namespace DestroyScene {
void Build();
}
