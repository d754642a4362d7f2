// The one way a step of the program says it failed: a Result holds either its value or the one
// line that says what failed and why. Header only; no toolkit, no GL, nothing of the program's.
// Callers test it before they read the value; a success carries no reason and a failure no value.
#pragma once

#include <cstdlib>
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
    // The value of a success; reading it from a failure is a fault of the caller's and ends the
    // program.
    T& operator*() & noexcept { return *Value(); }
    const T& operator*() const& noexcept { return *Value(); }
    T&& operator*() && noexcept { return std::move(*Value()); }
    T* operator->() noexcept { return Value(); }
    const T* operator->() const noexcept { return Value(); }
    // The reason of a failure, to print or to pass on; asked of a success, it ends the program.
    const std::string& Reason() const noexcept { return Held<Failure>()->reason; }
    Failure Failed() const { return *Held<Failure>(); }

private:
    template <class U>
    const U* Held() const noexcept
    {
        const U* held = std::get_if<U>(&m_held);
        if (!held)
            std::abort();
        return held;
    }
    T* Value() noexcept { return const_cast<T*>(Held<T>()); }
    const T* Value() const noexcept { return Held<T>(); }

    std::variant<T, Failure> m_held;
};

// A step that gives nothing but success or its failure: Done() or Fail("...").
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : m_failure(std::move(failure)) {}

    explicit operator bool() const { return !m_failure; }
    // The reason of a failure; asked of a success, it ends the program.
    const std::string& Reason() const noexcept
    {
        if (!m_failure)
            std::abort();
        return m_failure->reason;
    }
    Failure Failed() const { return Failure{Reason()}; }

private:
    std::optional<Failure> m_failure;
};
inline Result<void> Done() { return {}; }
