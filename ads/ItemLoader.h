#pragma once
// The built-in list of the maker's other apps, shown on the more-apps page until
// a downloaded catalogue can replace it. The handler on the same object reads
// it when the scene starts and then removes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Resources.h"

class ItemLoader : public engine::Component {
    ENGINE_TYPE(ItemLoader)
public:
    // One app of the list.
    struct ItemElement {
        std::shared_ptr<engine::Texture> AppIcon;
        std::string AppName;
        std::string AppId;  // store package identifier
    };

    // content
    std::vector<ItemElement> AndroidApps;  // the list in use
    std::vector<ItemElement> IosApps;      // kept for another store; not used
};
