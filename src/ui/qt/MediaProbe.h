// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "media/MediaFacts.h"

class QProcess;
class QTimer;

namespace brevolt {

// How brevolt-calc is run to read a media file: the window program never parses one itself.
struct ProbeCommand {
    QString program;
    // A file that takes longer is given up and the probe killed.
    std::chrono::milliseconds timeLimit{5000};
    // The probe's address space (RLIMIT_AS), set before it starts as the probe sets it itself.
    std::uint64_t memoryLimit = ProbeMemoryLimit;
    // An answer longer than this is no answer: the probe is killed.
    qint64 outputLimit = qint64{64} << 20;
};

// brevolt-calc beside this program (both are installed in bin/), with the limits above.
ProbeCommand DefaultProbeCommand();

// What a run came to: the file's facts, or none and why; beside facts, what the probe warned of
// (a file it could read only in part), or nothing.
struct ProbeOutcome {
    std::optional<MediaFacts> facts{};
    std::string message{};
};

// Runs `brevolt-calc probe FILE --json --keyframes` in a process of its own, within the
// command's limits, without blocking the event loop.
class MediaProbe final : public QObject {
  public:
    explicit MediaProbe(ProbeCommand command, QObject* parent = nullptr);
    ~MediaProbe() override;

    // Reads the file; a run still going is stopped first and reports nothing. `done` is called
    // once, from the event loop, whatever happens.
    void Start(const QString& file, std::function<void(ProbeOutcome)> done);
    bool Running() const;
    const ProbeCommand& Command() const { return command_; }

  private:
    void Finish(ProbeOutcome outcome);
    void Stop();
    void Exited(int code, bool crashed);

    ProbeCommand command_;
    QProcess* process_ = nullptr;
    QTimer* deadline_ = nullptr;
    QTimer* missingSaid_ = nullptr;  // says that the program is missing
    std::string missing_;
    QString file_;  // its name, as the messages say it
    QByteArray output_;
    QByteArray errors_;
    std::function<void(ProbeOutcome)> done_;
};

}  // namespace brevolt
