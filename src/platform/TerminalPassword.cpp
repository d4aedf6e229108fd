/*
 * Gets a command-line task's password, either from the environment or typed at the terminal. A
 * scoped object turns the terminal's echo off just around the single line read, then restores it.
 */
#include "platform/TerminalPassword.h"

#include <cstdio>
#include <iostream>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace kiv {

namespace {

// Turns the terminal's echo off for as long as it lives.
class EchoOff {
public:
    EchoOff() {
#ifdef Q_OS_WIN
        input_ = GetStdHandle(STD_INPUT_HANDLE);
        changed_ =
            GetConsoleMode(input_, &saved_) && SetConsoleMode(input_, saved_ & ~ENABLE_ECHO_INPUT);
#else
        // Only a real terminal whose settings could be read is changed. With input from a pipe or
        // file nothing is touched, and the destructor has nothing to restore.
        changed_ = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved_) == 0;
        if (changed_) {
            termios quiet = saved_;
            quiet.c_lflag &= ~tcflag_t(ECHO);
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
        }
#endif
    }
    ~EchoOff() {
        if (!changed_)
            return;
#ifdef Q_OS_WIN
        SetConsoleMode(input_, saved_);
#else
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
#endif
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    bool changed_ = false;
#ifdef Q_OS_WIN
    HANDLE input_ = nullptr;
    DWORD saved_ = 0;
#else
    termios saved_{};
#endif
};

} // namespace

QString batchPassword() {
    if (qEnvironmentVariableIsSet("KIV_PASSWORD"))
        return qEnvironmentVariable("KIV_PASSWORD");
    std::fputs("Password: ", stderr);
    std::fflush(stderr);
    std::string line;
    bool read = false;
    {
        EchoOff echoOff;
        read = bool(std::getline(std::cin, line));
    }
    // Nothing echoed the end of the line, so the next message starts its own.
    std::fputs("\n", stderr);
    if (!read)
        return {};
    // A line ending in CR LF keeps its CR after getline, so the CR is dropped here.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromLocal8Bit(line.data(), qsizetype(line.size()));
}

} // namespace kiv
