#pragma once

namespace kiv {

// What a document's print preparation hands its template, prepared afresh
// for one admission; each document has its own kind.
struct PrintData {
    PrintData() = default;
    PrintData(const PrintData&) = delete;
    PrintData& operator=(const PrintData&) = delete;
    virtual ~PrintData() = default;
};

} // namespace kiv
