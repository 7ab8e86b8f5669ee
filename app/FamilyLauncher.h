#pragma once
// The family's launcher (the "characters" app): a big picture of each app's
// character with its name; a tap starts that app, whose scene list then
// replaces the launcher's, from its logo screen.
#include <string>
#include <vector>

#include "engine/core/Object.h"

class FamilyLauncher : public engine::Component {
    ENGINE_TYPE(FamilyLauncher)
public:
    // One app on the launcher.
    struct Entry {
        std::string app;    // its name (--app)
        std::string title;  // its character's name under the picture
    };

    FamilyLauncher();
    void Publish(engine::Fields& f) const override;

    // Starts the app called `app`: its scene list in use, its start scene loaded.
    void StartApp(const std::string& app);

    // The apps of the launcher, in its order: every app of the family.
    static std::vector<Entry> Entries();
    // Builds the launcher's scene ("Family").
    static void Build();

private:
    std::string _starting;  // state: the app being started
};
