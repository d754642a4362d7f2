// The composition walked for its parts alone; a part met twice belongs to both banks, the front one
// drawn first.
#include "export/part_names.h"

#include "render/scene_composition.h"

namespace {
class NameWalk final : public SceneWalk {
public:
    void Push() override {}
    void Pop() override {}
    void Translate(float, float, float) override {}
    void Rotate(float, float, float, float) override {}
    void Part(PartId id) override { m_ids.push_back(id); }
    void Culling(bool) override {}
    void StrokeDisplay() override {}
    std::vector<PartId> m_ids;
};
}  // namespace

std::vector<std::string> DrawnPartNames(const ViewState& vs)
{
    NameWalk walk;
    ComposeScene(vs, {}, walk);  // names only: where the parts go changes none
    int count[kPartCount] = {}, seen[kPartCount] = {};
    for (PartId id : walk.m_ids)
        ++count[static_cast<int>(id)];
    std::vector<std::string> names;
    for (PartId id : walk.m_ids) {
        const int i = static_cast<int>(id);
        names.push_back(PartName(id));
        if (count[i] == 2)
            names.back() += seen[i]++ == 0 ? "_front" : "_rear";
    }
    return names;
}
