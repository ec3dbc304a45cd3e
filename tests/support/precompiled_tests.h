// The Qt headers of the C++ tests, compiled once and shared by every test executable. The
// tests include QTest rather than the whole QtTest module, which would bring all of QtCore.
#pragma once

#include "precompiled_qt.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
