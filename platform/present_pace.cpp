// The hold of a drawn frame before it is shown: the longest recent drawing time and a margin.
#include "platform/present_pace.h"

#include <algorithm>

PresentPace::Duration PresentPace::Due(Duration drawn, Duration sinceRequestBefore)
{
    m_recent[static_cast<std::size_t>(m_next)] = drawn;
    m_next = (m_next + 1) % kFrames;
    Duration hold = *std::max_element(m_recent.begin(), m_recent.end()) + kMargin;
    if (sinceRequestBefore > Duration::zero())
        hold = std::min(hold, sinceRequestBefore);
    return std::max(hold, drawn);
}
