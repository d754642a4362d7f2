// One view per process, never destroyed before exit: the tests of a process share its context.
#include "tests/support/shared_view.h"

#include <memory>

namespace {
struct Shared {
    OffscreenView view;
    std::string atlas;
    bool created = false;
};
}  // namespace

OffscreenView* SharedView(int width, int height, const char* atlasPath, std::string* reason)
{
    static Shared shared;
    if (shared.created) {
        if (shared.view.Width() == width && shared.view.Height() == height && shared.atlas == atlasPath)
            return &shared.view;
        if (reason)
            *reason = "the test view already exists at another size or with another atlas";
        return nullptr;
    }
    // The atlas's texels land in a scratch state; the tests' own states draw with the context's texture.
    const std::unique_ptr<ViewState> scratch = NewViewState();
    if (!shared.view.Create(*scratch, width, height, atlasPath, reason))
        return nullptr;
    shared.atlas = atlasPath;
    shared.created = true;
    return &shared.view;
}
