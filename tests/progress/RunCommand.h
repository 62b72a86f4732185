/*
 * Runs a command through std::system and captures its two output streams in temporary files.
 * RunCommand writes the input to a file, joins the quoted words with the redirections, waits for
 * the shell, then reads the outputs back and removes the files.
 */
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Runs a program with the given arguments and standard input through the shell, every word quoted,
// and returns what it printed and its exit status.
struct CommandResult {
    int status = -1;
    std::string out;
    std::string err;
};

// A single quote cannot stand inside single quotes, so each one closes the quoting, adds an
// escaped quote and opens it again: it's becomes 'it'\''s'.
inline std::string ShellQuoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline CommandResult RunCommand(const std::vector<std::string>& words, const std::string& input = "") {
    static int serial = 0;
    // The process id and the counter keep the files of different runs apart.
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() /
        ("qv-run-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    const auto in = base.string() + ".in", out = base.string() + ".out", err = base.string() + ".err";
    std::ofstream(in, std::ios::binary) << input;
    std::string command;
    for (const std::string& word : words) {
        command += ShellQuoted(word) + " ";
    }
    command += "< " + ShellQuoted(in) + " > " + ShellQuoted(out) + " 2> " + ShellQuoted(err);
    const int raw = std::system(command.c_str());
    // WEXITSTATUS has a meaning only after a normal exit.
    CommandResult result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(out), ReadFile(err)};
    for (const auto& file : {in, out, err}) {
        std::filesystem::remove(file);
    }
    return result;
}
