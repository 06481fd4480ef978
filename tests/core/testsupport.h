#pragma once

// Lets QtTest hold extended values in its data tables and print them.

#include "core/extended.h"

#include <QMetaType>
#include <QTest>

#include <cstdio>

Q_DECLARE_METATYPE(trebolux::Extended)

namespace QTest {
template <> inline char *toString(const trebolux::Extended &value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg (%La)", value, value);
    return qstrdup(text);
}
} // namespace QTest
