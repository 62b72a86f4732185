#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A fault of a question file, naming the file and its line.
class QAFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One script of a question file: a question leading on to a script per answer, or a final one.
struct QA {
    bool isFinal = false;
    std::string scriptNum;                                  // three digits, "006"
    std::vector<std::string> script;                        // its lines, in file order
    std::optional<std::vector<std::string>> nextScriptNum;  // per answer 1, 2, 3...; none when final

    QA() = default;
    QA(bool final, std::string num, std::vector<std::string> lines,
       std::optional<std::vector<std::string>> next)
        : isFinal(final),
          scriptNum(std::move(num)),
          script(std::move(lines)),
          nextScriptNum(std::move(next)) {}
};

// A question file read into its scripts, and the conversation's place in it. The file, a text
// resource "Scripts\<language>\<name>" split at line feeds, is a list of scripts:
//   SCRIPT 001          opens script "001" (the three characters after "SCRIPT" and one separator)
//   a line              a line of the open script, shown by the script display
//   GOTO 002/003/004    closes it as a question: the script for answer 1, 2, 3 (first three characters each)
//   END                 closes it as final
// The first script is the first question. Any fault of the file is a QAFileError naming the file
// and its line.
class MidnightQAManager {
public:
    static inline const std::string SCRIPT_COMMAND = "SCRIPT";
    static inline const std::string GOTO_COMMAND = "GOTO";
    static inline const std::string END_COMMAND = "END";

    std::string QAFilename;
    std::map<std::string, QA> QADict;
    QA curQA;
    std::string curScriptNum;
    std::optional<std::vector<std::string>> curScript;

    // Reads the file in the current language at once; throws when it is missing or malformed.
    explicit MidnightQAManager(std::string fileName);
    // The same from a file's text; errors name it `where`.
    MidnightQAManager(std::string fileName, std::string_view text, std::string where);

    // The script for `answer` of the current question, which it becomes.
    const QA& GetNextQA(int answer);
    // The script for `answer` of `from`, leaving the current question as it is. Throws when `from` is
    // final, has no such answer or names a script the file lacks.
    const QA& GetNextQA(const QA& from, int answer) const;
    const QA& GetCurQA() const { return curQA; }
    // The most answers a conversation from the first question can take before a final script: the
    // pieces its shelf must hold. Answers the file cannot follow are left out; throws on a cycle.
    int LongestAnswerPath() const;

private:
    void InitializeQADict(const std::vector<std::string>& lines);
    [[noreturn]] void Fail(size_t line, const std::string& what) const;
    void Close(size_t line, bool isFinal, std::optional<std::vector<std::string>> next);
    int LongestFrom(const QA& qa, std::map<std::string, int>& memo, std::vector<std::string>& path) const;

    std::string where_;  // the file as errors name it: "Scripts\ENG\QA001"
};

}  // namespace game
