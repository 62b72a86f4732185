/*
 * Wraps libpq so that a failed statement becomes a DatabaseError and a result is freed by its
 * PgResult. Exec, Run and ExecScript hand the raw result to Check, which takes ownership before
 * looking at the status. Parameters and values travel as text: the PgResult readers parse it, and
 * ByteaParam writes the form that Bytes reads back.
 */
#include "server/Postgres.h"

#include <algorithm>
#include <charconv>

namespace server {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string PgResult::Text(int row, int col) const {
    return std::string(PQgetvalue(result_.get(), row, col),
                       static_cast<size_t>(PQgetlength(result_.get(), row, col)));
}

int64_t PgResult::Int(int row, int col) const {
    const std::string text = Text(row, col);
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one integer: "12x" throws, and so does the empty text of a NULL.
    if (error != std::errc() || end != text.data() + text.size())
        throw DatabaseError("not an integer column value: " + text, "");
    return value;
}

double PgResult::Real(int row, int col) const {
    return std::stod(Text(row, col));
}

std::vector<uint8_t> PgResult::Bytes(int row, int col) const {
    const std::string text = Text(row, col);
    // Two digits follow for each byte: "\x0aff" has 6 characters and gives 10 and 255. The even
    // length keeps text[i + 1] inside the string.
    if (text.rfind("\\x", 0) != 0 || text.size() % 2 != 0)
        throw DatabaseError("a bytea column not in hex form", "");
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 2 - 1);
    for (size_t i = 2; i < text.size(); i += 2) {
        const int hi = HexValue(text[i]);
        const int lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0)
            throw DatabaseError("a bytea column not in hex form", "");
        bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return bytes;
}

std::string ByteaParam(const std::vector<uint8_t>& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text = "\\x";
    text.reserve(2 + bytes.size() * 2);
    for (uint8_t b : bytes) {
        // High digit first: 175 splits into 10 and 15, giving "af".
        text.push_back(DIGITS[b >> 4]);
        text.push_back(DIGITS[b & 15]);
    }
    return text;
}

PgConnection::PgConnection(const std::string& conninfo) : conn_(PQconnectdb(conninfo.c_str())) {
    if (PQstatus(conn_) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish. A constructor
        // that throws gets no destructor call, so the connection is closed here.
        std::string what = PQerrorMessage(conn_);
        PQfinish(conn_);
        conn_ = nullptr;
        throw DatabaseError("cannot connect to the database: " + what, "");
    }
    // Warnings of migrations ("already exists, skipping") are not the server's news.
    PQsetNoticeProcessor(
        conn_, [](void*, const char*) {}, nullptr);
}

PgConnection::~PgConnection() {
    if (conn_)
        PQfinish(conn_);
}

PgResult PgConnection::Check(PGresult* raw, const char* what) {
    // Owning the result first means the throw below frees it too. A null result has no SQLSTATE
    // and is reported with "".
    PgResult result(raw);
    const ExecStatusType status = PQresultStatus(raw);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
        return result;
    const char* state = raw ? PQresultErrorField(raw, PG_DIAG_SQLSTATE) : nullptr;
    throw DatabaseError(std::string(what) + ": " + PQerrorMessage(conn_), state ? state : "");
}

namespace {
struct ParamPointers {
    std::vector<const char*> values;
    explicit ParamPointers(const std::vector<PgParam>& params) {
        // The pointers borrow from `params`, which must outlive the libpq call; nullptr stands for
        // NULL.
        for (const PgParam& p : params) values.push_back(p ? p->c_str() : nullptr);
    }
};
}  // namespace

PgResult PgConnection::Exec(const std::string& sql, const std::vector<PgParam>& params) {
    ParamPointers p(params);
    return Check(PQexecParams(conn_, sql.c_str(), static_cast<int>(params.size()), nullptr, p.values.data(),
                              nullptr, nullptr, 0),
                 "statement failed");
}

PgResult PgConnection::Run(const char* name, const char* sql, const std::vector<PgParam>& params) {
    // The name alone decides whether to prepare, so one name must stand for one SQL text. It is
    // recorded after Check passes, so a failed prepare is tried again next time.
    if (std::find(prepared_.begin(), prepared_.end(), name) == prepared_.end()) {
        Check(PQprepare(conn_, name, sql, static_cast<int>(params.size()), nullptr), "prepare failed");
        prepared_.emplace_back(name);
    }
    ParamPointers p(params);
    return Check(
        PQexecPrepared(conn_, name, static_cast<int>(params.size()), p.values.data(), nullptr, nullptr, 0),
        name);
}

void PgConnection::ExecScript(const std::string& sql) {
    // PQexec accepts several statements in one string, which PQexecParams does not.
    Check(PQexec(conn_, sql.c_str()), "script failed");
}

}  // namespace server
