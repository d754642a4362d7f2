// The one way a step of the program says it failed: a Result holds either its value or the one
// line that says what failed and why. Header only; no toolkit, no GL, nothing of the program's.
// Callers test it before they read the value; a success carries no reason and a failure no value.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

// Why a step failed: one line naming what failed and why, without a trailing newline.
struct Failure {
    std::string reason;
};
inline Failure Fail(std::string reason) { return Failure{std::move(reason)}; }

// A value of T, or a Failure. Built from either, so a function returns its value or Fail("...").
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_held(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : m_held(std::in_place_index<1>, std::move(failure)) {}

    explicit operator bool() const { return m_held.index() == 0; }
    // The value of a success (std::bad_variant_access on a failure).
    T& operator*() & { return std::get<0>(m_held); }
    const T& operator*() const& { return std::get<0>(m_held); }
    T&& operator*() && { return std::get<0>(std::move(m_held)); }
    T* operator->() { return &std::get<0>(m_held); }
    const T* operator->() const { return &std::get<0>(m_held); }
    // The reason of a failure (std::bad_variant_access on a success), to print or to pass on.
    const std::string& Reason() const { return std::get<1>(m_held).reason; }
    Failure Failed() const { return std::get<1>(m_held); }

private:
    std::variant<T, Failure> m_held;
};

// A step that gives nothing but success or its failure: Done() or Fail("...").
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : m_failure(std::move(failure)) {}

    explicit operator bool() const { return !m_failure; }
    // The reason of a failure (std::bad_optional_access on a success).
    const std::string& Reason() const { return m_failure.value().reason; }
    Failure Failed() const { return m_failure.value(); }

private:
    std::optional<Failure> m_failure;
};
inline Result<void> Done() { return {}; }
