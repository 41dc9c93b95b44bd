// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/MediaProbe.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include "text/Tr.h"
#include "ui/qt/MediaJson.h"

#if defined(__SANITIZE_ADDRESS__)
#define BREVOLT_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BREVOLT_ADDRESS_SANITIZER 1
#endif
#endif

namespace brevolt {
namespace {

// What the probe says on standard error is read up to this, and shown as it is.
constexpr qint64 ErrorsLimit = 64 << 10;

// Runs in the child between fork and exec, where only async-signal-safe calls may be made.
void LimitAddressSpace(std::uint64_t bytes) {
#ifdef BREVOLT_ADDRESS_SANITIZER
    // A sanitized build's probe reserves terabytes of shadow memory before main and could not
    // start under any limit: those builds are tests, run without one.
    static_cast<void>(bytes);
#else
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    setrlimit(RLIMIT_AS, &limit);
#endif
}

std::string Said(const QByteArray& errors) {
    return QString::fromUtf8(errors).trimmed().toStdString();
}

}  // namespace

ProbeCommand DefaultProbeCommand() {
    return {.program = QCoreApplication::applicationDirPath() + QStringLiteral("/brevolt-calc")};
}

MediaProbe::MediaProbe(ProbeCommand command, QObject* parent)
    : QObject(parent),
      command_(std::move(command)),
      deadline_(new QTimer(this)),
      missingSaid_(new QTimer(this)) {
    missingSaid_->setSingleShot(true);
    connect(missingSaid_, &QTimer::timeout, this, [this] { Finish({.message = missing_}); });
    deadline_->setSingleShot(true);
    deadline_->setTimerType(Qt::PreciseTimer);
    connect(deadline_, &QTimer::timeout, this, [this] {
        Stop();
        const auto seconds = std::chrono::duration<double>(command_.timeLimit).count();
        //: %1 is the file's name, %2 the seconds it may take.
        Finish({.message = Fill(Tr("MediaProbe",
                                   "Reading %1 took longer than %2 s: brevolt-calc was stopped "
                                   "and nothing was changed."),
                                {file_.toStdString(), QString::number(seconds).toStdString()})});
    });
}

MediaProbe::~MediaProbe() {
    // The one running and those killed but not yet ended: the wait only reaps them, since a killed
    // process ends at once.
    for (QProcess* process : findChildren<QProcess*>()) {
        process->disconnect(this);
        process->kill();
        process->waitForFinished(1000);
    }
}

void MediaProbe::Start(const QString& file, std::function<void(ProbeOutcome)> done) {
    Stop();
    done_ = std::move(done);
    const QFileInfo info(file);
    file_ = info.fileName();
    output_.clear();
    errors_.clear();

    const QFileInfo program(command_.program);
    if (!program.isFile() || !program.isExecutable()) {
        // Said from the event loop, as every outcome is.
        //: %1 is where brevolt-calc was looked for.
        missing_ = Fill(Tr("MediaProbe",
                           "brevolt-calc, which reads media files, is not beside this program "
                           "(%1): no file can be opened."),
                        {program.absoluteFilePath().toStdString()});
        missingSaid_->start(0);
        return;
    }

    auto* process = new QProcess(this);
    process_ = process;
    process->setProgram(command_.program);
    // An absolute name, so that a file named like an option ("-x.avi") is read as a file.
    process->setArguments({QStringLiteral("probe"), info.absoluteFilePath(),
                           QStringLiteral("--json"), QStringLiteral("--keyframes")});
    process->setStandardInputFile(QProcess::nullDevice());
    const std::uint64_t memory = command_.memoryLimit;
    process->setChildProcessModifier([memory] { LimitAddressSpace(memory); });
    connect(process, &QProcess::readyReadStandardOutput, this, [this, process] {
        output_ += process->readAllStandardOutput();
        if (output_.size() <= command_.outputLimit) return;
        Stop();
        //: %1 is the file's name, %2 the most MB an answer may take.
        Finish({.message = Fill(Tr("MediaProbe",
                                   "brevolt-calc's answer about %1 was longer than %2 MB: it was "
                                   "stopped and nothing was changed."),
                                {file_.toStdString(),
                                 QString::number(command_.outputLimit >> 20).toStdString()})});
    });
    connect(process, &QProcess::readyReadStandardError, this, [this, process] {
        const QByteArray more = process->readAllStandardError();
        errors_ += more.left(std::max<qint64>(0, ErrorsLimit - errors_.size()));
    });
    connect(process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        Exited(code, status == QProcess::CrashExit);
    });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        const std::string why = process->errorString().toStdString();
        Stop();
        //: %1 is the file's name, %2 the system's reason.
        Finish({.message = Fill(Tr("MediaProbe",
                                   "brevolt-calc could not be started to read %1: %2. Nothing "
                                   "was changed."),
                                {file_.toStdString(), why})});
    });
    deadline_->start(command_.timeLimit);
    process->start();
}

bool MediaProbe::Running() const { return process_ || missingSaid_->isActive(); }

void MediaProbe::Exited(int code, bool crashed) {
    output_ += process_->readAllStandardOutput();
    errors_ +=
        process_->readAllStandardError().left(std::max<qint64>(0, ErrorsLimit - errors_.size()));
    const std::string file = file_.toStdString();
    const std::string said = Said(errors_);
    Stop();
    if (crashed) {
        //: %1 is the file's name.
        Finish({.message = Fill(Tr("MediaProbe",
                                   "brevolt-calc stopped before it had read %1: nothing was "
                                   "changed."),
                                {file})});
    } else if (code != 0) {
        Finish({.message = !said.empty()
                               ? said
                               //: %1 is the file's name, %2 brevolt-calc's exit status.
                               : Fill(Tr("MediaProbe",
                                         "brevolt-calc could not read %1 (exit status %2): "
                                         "nothing was changed."),
                                      {file, std::to_string(code)})});
    } else if (std::optional<MediaFacts> facts = ReadMediaJson(output_)) {
        Finish({.facts = std::move(facts), .message = said});
    } else {
        //: %1 is the file's name.
        Finish({.message = Fill(Tr("MediaProbe",
                                   "brevolt-calc's answer about %1 could not be read: nothing was "
                                   "changed."),
                                {file})});
    }
}

void MediaProbe::Stop() {
    deadline_->stop();
    missingSaid_->stop();
    if (!process_) return;
    QProcess* process = std::exchange(process_, nullptr);
    process->disconnect(this);
    // Killed now, freed once it has ended: this may run inside one of its signals.
    process->kill();
    if (process->state() == QProcess::NotRunning)
        process->deleteLater();
    else
        connect(process, &QProcess::finished, process, &QObject::deleteLater);
}

void MediaProbe::Finish(ProbeOutcome outcome) {
    // The caller may start another run from `done`.
    std::function<void(ProbeOutcome)> done = std::exchange(done_, nullptr);
    if (done) done(std::move(outcome));
}

}  // namespace brevolt
