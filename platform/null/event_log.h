// The null backend's numbered event log: one line per thing the framework asked of the window
// system or the window system delivered, in order. Optional echo to a stream (for tests whose
// process ends by exit) and an optional stamp per line (for relating it to another log).
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

struct EventLogEntry {
    int number;  // from 1
    std::string text;
    std::size_t stamp;  // the stamp source's value when the line was written (0 without one)
};

class EventLog {
public:
    void Write(std::string text);
    const std::vector<EventLogEntry>& Entries() const { return m_entries; }
    std::vector<std::string> Lines() const;
    void Clear() { m_entries.clear(); }
    void SetEcho(std::FILE* stream) { m_echo = stream; }
    void SetStampSource(std::function<std::size_t()> source) { m_stamp = std::move(source); }

private:
    std::vector<EventLogEntry> m_entries;
    std::FILE* m_echo = nullptr;
    std::function<std::size_t()> m_stamp;
    int m_next = 1;
};
