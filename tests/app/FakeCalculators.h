// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "Timeouts.h"

namespace brevolt::test {

// A PATH that holds only fake calculators, each writing its name to a file when it starts.
class FakeCalculators {
  public:
    explicit FakeCalculators(const std::vector<QString>& names) : oldPath_(qgetenv("PATH")) {
        for (const QString& name : names) {
            QFile script(dir_.filePath(name));
            script.open(QIODevice::WriteOnly);
            script.write(QStringLiteral("#!/bin/sh\necho %1 > '%2'\n")
                             .arg(name, dir_.filePath("started"))
                             .toUtf8());
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", dir_.path().toUtf8());
    }
    ~FakeCalculators() { qputenv("PATH", oldPath_); }

    // The calculator that started, once it has; empty when none did in time.
    QString Started(int milliseconds = 5000) const {
        QFile started(dir_.filePath("started"));
        if (!QTest::qWaitFor([&] { return started.exists() && started.size() > 0; },
                             brevolt::test::Patience(milliseconds)))
            return {};
        started.open(QIODevice::ReadOnly);
        return QString::fromUtf8(started.readAll()).trimmed();
    }

  private:
    QTemporaryDir dir_;
    QByteArray oldPath_;
};

}  // namespace brevolt::test
