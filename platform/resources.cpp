// The registered resource provider and the lookups through it. Finds nothing while none is set.
#include "platform/resources.h"

#include <string_view>

namespace {
// Passes lookups by id to the one registered provider, and answers with null, an empty list or
// nullopt while there is none. The pointer is not owned here, so the provider must stay alive for
// as long as it is registered; registering null ends that.
const ResourceProvider* g_provider = nullptr;
}  // namespace

void AfxSetResourceProvider(const ResourceProvider* provider) { g_provider = provider; }

const char* AfxLoadString(UINT id) { return g_provider ? g_provider->FindString(id) : nullptr; }

std::vector<AcceleratorKey> AfxLoadAccelerators(UINT id)
{
    return g_provider ? g_provider->FindAccelerators(id) : std::vector<AcceleratorKey>{};
}

std::optional<MenuTemplate> AfxLoadMenu(UINT id) { return g_provider ? g_provider->FindMenu(id) : std::nullopt; }

std::optional<ToolBarTemplate> AfxLoadToolBar(UINT id)
{
    return g_provider ? g_provider->FindToolBar(id) : std::nullopt;
}

std::vector<RgbaBitmap> AfxLoadIcon(UINT id)
{
    return g_provider ? g_provider->FindIcon(id) : std::vector<RgbaBitmap>{};
}

std::optional<DialogTemplate> AfxLoadDialog(UINT id) { return g_provider ? g_provider->FindDialog(id) : std::nullopt; }

std::string AfxExtractSubString(const char* text, int index)
{
    if (text == nullptr || index < 0)
        return {};
    std::string_view rest(text);
    // Each pass drops one part with its line feed. In "Open\nOpen a file", index 1 leaves "Open a
    // file", and index 2 finds no second line feed and gives an empty string.
    for (int i = 0; i < index; ++i) {
        const auto lf = rest.find('\n');
        if (lf == std::string_view::npos)
            return {};
        rest.remove_prefix(lf + 1);
    }
    // The last part has no line feed after it: find then gives npos, and substr takes all that is
    // left.
    return std::string(rest.substr(0, rest.find('\n')));
}
