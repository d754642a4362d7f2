// Resource lookup by id: strings, accelerator tables, menus, toolbars, icons and dialog templates,
// from whatever the program registers as its resources. Toolkit-free; the framework asks here, the
// program's resource data answers (in the shapes of resource_types.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/resource_types.h"
#include "platform/win_types.h"

class ResourceProvider {
public:
    virtual ~ResourceProvider() = default;
    // The string with this id, or nullptr.
    virtual const char* FindString(UINT id) const = 0;
    // The accelerator table with this id; empty when there is none.
    virtual std::vector<AcceleratorKey> FindAccelerators(UINT id) const = 0;
    virtual std::optional<MenuTemplate> FindMenu(UINT) const { return std::nullopt; }
    virtual std::optional<ToolBarTemplate> FindToolBar(UINT) const { return std::nullopt; }
    // Every size of the icon, largest first; empty when there is none.
    virtual std::vector<RgbaBitmap> FindIcon(UINT) const { return {}; }
    virtual std::optional<DialogTemplate> FindDialog(UINT) const { return std::nullopt; }
};

// The program's resources; null until registered (every lookup then finds nothing).
void AfxSetResourceProvider(const ResourceProvider* provider);
const char* AfxLoadString(UINT id);
std::vector<AcceleratorKey> AfxLoadAccelerators(UINT id);
std::optional<MenuTemplate> AfxLoadMenu(UINT id);
std::optional<ToolBarTemplate> AfxLoadToolBar(UINT id);
std::vector<RgbaBitmap> AfxLoadIcon(UINT id);
std::optional<DialogTemplate> AfxLoadDialog(UINT id);

// Part `index` (from 0) of a string whose parts are separated by line feeds; empty when the string
// is null or has fewer parts. A command's string is "prompt\ntooltip".
std::string AfxExtractSubString(const char* text, int index);
