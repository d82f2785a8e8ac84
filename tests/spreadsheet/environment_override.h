#pragma once
// Sets or unsets an environment variable for the lifetime of the object.

#include <QByteArray>
#include <QtGlobal>
#include <optional>

class EnvironmentOverride {
public:
    // nullopt unsets the variable.
    EnvironmentOverride(const char *name, const std::optional<QByteArray> &value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvironmentOverride()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvironmentOverride(const EnvironmentOverride &) = delete;
    EnvironmentOverride &operator=(const EnvironmentOverride &) = delete;

private:
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};
