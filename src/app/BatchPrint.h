#pragma once

#include "app/EditorAssembly.h"
#include "data/AdmissionId.h"
#include "data/Clock.h"
#include "data/DataModule.h"
#include "data/Session.h"
#include "editor/Documents.h"
#include "ui/Messages.h"

#include <QString>
#include <optional>

namespace kiv {

// What `kiv --print DOCUMENT --admission ID --pdf FILE --user LOGINNAME`
// was given, as typed.
struct BatchPrintRequest {
    QString document;
    QString admission;
    QString pdf;
    QString user;
};

// A task without windows has no boxes: what one would show goes to stderr,
// and a question is answered No.
class StderrMessages final : public Messages {
protected:
    bool show(Kind kind, QWidget* parent, const QString& caption, const QString& text) override;
};

// Prints a document of an admission (the clinical summary, CF4, or the
// discharge summary) as stored to a PDF file without
// showing a window: the login of config.txt's database with the dialog's own
// check, the Print right, the admission loaded into the editor as opening it
// does, and the editor's own printout.
class BatchPrint {
public:
    explicit BatchPrint(QString configPath);

    // Exit codes.
    static constexpr int written = 0;
    static constexpr int failed = 1;
    static constexpr int badArguments = 2;

    // Written, or failed / badArguments with `error()` saying why. The
    // password comes from `batchPassword()`. No file is left behind on failure.
    int run(const BatchPrintRequest& request);
    const QString& error() const { return error_; }

private:
    std::optional<AdmissionId> checkArguments(const BatchPrintRequest& request);
    bool login(const QString& loginName);
    bool loadAdmission(AdmissionId admission);
    bool writeFile(AdmissionId admission, const QString& file);

    QString configPath_;
    Tdm_1 dm_;
    StderrMessages messages_;
    Session session_;
    Clock clock_;
    documents::Code document_ = documents::CF4;
    // Never shown: it loads the admission and prints as the program's does.
    std::optional<EditorAssembly> editor_;
    QString error_;
};

// The command's entry: runs the request against ./config.txt and reports a
// failure on stderr.
int printBatch(const BatchPrintRequest& request);

} // namespace kiv
