// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>
#include <utility>
#include <variant>

// A value or a Danish error text for the user, shaped like std::expected.
template <typename T> class Result {
public:
    Result(T value)
        : m_data(std::move(value))
    { }
    static Result failure(QString message) { return Result(Error { std::move(message) }); }

    bool ok() const { return std::holds_alternative<T>(m_data); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return std::get<T>(m_data); }
    T& value() { return std::get<T>(m_data); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    QString error() const { return ok() ? QString() : std::get<Error>(m_data).text; }

private:
    struct Error {
        QString text;
    };
    explicit Result(Error e)
        : m_data(std::move(e))
    { }
    std::variant<T, Error> m_data;
};

// The outcome of an operation that returns nothing but may fail.
class Status {
public:
    Status() = default;
    static Status failure(QString message)
    {
        Status s;
        s.m_error = std::move(message);
        return s;
    }
    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    QString error() const { return m_error.value_or(QString()); }

private:
    std::optional<QString> m_error;
};
