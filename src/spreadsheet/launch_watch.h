#pragma once
// Starting a program that must outlive this one, while still learning whether
// it failed at once. The program runs as a grandchild in a session of its own:
// a short-lived watcher process in between waits for it for a while and
// reports how it went, then ends, so nothing ties the program to this process
// (it survives the program's exit and is never left as a zombie here).

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

namespace spreadsheet {

// How a watched program ended within the watch, in the user's language
// ("код завершения 1", "сигнал 9").
using EarlyFailure = std::function<void(const QString &how)>;

// Starts program (an absolute path) with the arguments, its input and output
// on /dev/null. False when it could not be started. Otherwise true, and, when
// this thread runs an event loop, onFailure is called on it if the program
// ends with a nonzero exit status or by a signal within `watch`; after that
// the program is left alone.
bool startWatched(const QString &program, const QStringList &arguments, std::chrono::milliseconds watch,
                  EarlyFailure onFailure);

} // namespace spreadsheet
