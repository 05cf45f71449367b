#pragma once
#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/JsonReader.h"
#include "game/core/JsonWriter.h"

// A saved record lists its members once, in declaration order, and that one list both reads and
// writes it:
//
//     template <class Io, Is<WorkerData> Self>
//     void Members(Io& io, Self& worker) {
//         io("workerName", worker.workerName);
//         ...
//     }
//
// Io is a JsonReader (Self is the record) or a JsonWriter (Self is the const record).
template <class Self, class Record>
concept Is = std::same_as<std::remove_const_t<Self>, Record>;

// Reads a record from a JSON value as JsonReader reads it from text.
template <ReadableRecord Record>
Record ReadRecord(const nlohmann::ordered_json& json, std::vector<std::string>& repairs) {
    Record record{};
    if (!JsonReader::Read(json.dump(), record, repairs)) record = Record{};
    return record;
}

// nlohmann's hooks, so that `json.get<T>()` and `nlohmann::ordered_json(record)` read and write the
// same text as the save does.
template <ReadableRecord Record>
void from_json(const nlohmann::ordered_json& json, Record& record) {
    std::vector<std::string> ignored;
    record = ReadRecord<Record>(json, ignored);
}

template <WritableRecord Record>
void to_json(nlohmann::ordered_json& json, const Record& record) {
    json = nlohmann::ordered_json::parse(JsonWriter::Write(record));
}
