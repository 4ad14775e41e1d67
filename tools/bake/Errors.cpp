/*
 * Gives mistakes a place in the sources and collects them across threads. Code that fails throws
 * an Error, and `attempt` catches it and files it in an ordered set, so the messages come out
 * sorted and without repeats.
 */
#include "Errors.h"

namespace lumo::bake {
namespace {

std::string describe(const Where& where, const std::string& reason) {
    if (!where.file) return reason;
    std::string message = where.text() + ": " + reason;
    // Reads like "a.yaml:12: reason (used at b.yaml:3)".
    if (where.userFile) message += " (used at " + Where{where.userFile, where.userLine}.text() + ")";
    return message;
}

}  // namespace

std::string Where::text() const {
    return file ? file->path + ":" + std::to_string(line) : "";
}

Error::Error(const Where& where, const std::string& reason)
    : std::runtime_error(describe(where, reason)), path(where.file ? where.file->path : ""), line(where.line) {}

void Errors::add(const Error& error) {
    std::lock_guard lock(mutex);
    // The line is stored as a number so that 9 sorts before 10.
    errors.emplace(error.path, error.line, error.what());
}

bool Errors::attempt(const Where& where, const std::function<void()>& step) {
    try {
        // Runs without the lock, so a step may itself call `attempt` or `add`.
        step();
        return true;
    } catch (const Error& error) {
        add(error);
    } catch (const std::exception& error) {
        add(Error(where, error.what()));
    }
    return false;
}

std::vector<std::string> Errors::messages() const {
    std::lock_guard lock(mutex);
    std::vector<std::string> result;
    for (const auto& [path, line, message] : errors) result.push_back(message);
    return result;
}

bool Errors::empty() const {
    std::lock_guard lock(mutex);
    return errors.empty();
}

}  // namespace lumo::bake
