// The numbered event log of the null backend.
#include "platform/null/event_log.h"

// Numbers, stamps and keeps each line, flushing the echo at once so that it survives an abrupt
// exit; numbering continues after Clear, and Lines copies out the texts alone.
void EventLog::Write(std::string text)
{
    const std::size_t stamp = m_stamp ? m_stamp() : 0;
    if (m_echo) {
        std::fprintf(m_echo, "%d %s\n", m_next, text.c_str());
        std::fflush(m_echo);
    }
    m_entries.push_back({m_next++, std::move(text), stamp});
}

std::vector<std::string> EventLog::Lines() const
{
    std::vector<std::string> lines;
    lines.reserve(m_entries.size());
    for (const EventLogEntry& e : m_entries)
        lines.push_back(e.text);
    return lines;
}
