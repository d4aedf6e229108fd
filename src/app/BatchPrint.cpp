/*
 * Prints one clinical summary document to a PDF from the command line. `run` checks the arguments
 * and logs in a user with the posting right. It then loads the admission as the editor does,
 * builds the printout and writes the file. It returns `badArguments`, `failed` or `written`, with
 * error_ holding the reason. StderrMessages turns each message box into a line on stderr, and
 * `printBatch` prints the reason whenever nothing was written.
 */
#include "app/BatchPrint.h"

#include "app/BatchLogin.h"
#include "data/Config.h"
#include "data/DatabaseError.h"
#include "data/FilesInUse.h"
#include "data/ListFilters.h"
#include "editor/AdmissionOpening.h"
#include "editor/Documents.h"
#include "forms/PrintSet.h"
#include "forms/ReportOutput.h"
#include "platform/TerminalPassword.h"

#include <cstdio>

namespace kiv {

// The kind and the parent are ignored, and the false return answers every question with no.
bool StderrMessages::show(Kind, QWidget*, const QString&, const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return false;
}

BatchPrint::BatchPrint(QString configPath)
    : configPath_(std::move(configPath)) {}

int BatchPrint::run(const BatchPrintRequest& request) {
    error_.clear();
    // Bad arguments get their own return code, apart from failures met while printing.
    const std::optional<AdmissionId> admission = checkArguments(request);
    if (!admission)
        return badArguments;
    // Each step runs only when the previous one succeeded.
    if (!login(request.user) || !loadAdmission(*admission) || !writeFile(*admission, request.pdf))
        return failed;
    return written;
}

std::optional<AdmissionId> BatchPrint::checkArguments(const BatchPrintRequest& request) {
    bool isNumber = false;
    // Surrounding spaces are trimmed, so " 42 " is taken as 42. Inputs such as "0", "-3" or "42a"
    // are refused.
    const qint64 id = request.admission.trimmed().toLongLong(&isNumber);
    const std::optional<documents::Code> document = documents::printedByName(request.document);
    // The checks run in order, and only the first one that fails sets the reason.
    if (!document)
        error_ = QStringLiteral("--print takes the document to print: %1.").arg(documents::printNames());
    else if (!isNumber || id <= 0)
        error_ = QStringLiteral("--admission takes the admission's hospital record number.");
    else if (request.pdf.trimmed().isEmpty())
        error_ = QStringLiteral("--pdf takes the name of the PDF file to write.");
    else if (request.user.trimmed().isEmpty())
        error_ = QStringLiteral("--user takes the login name of the user who prints.");
    else
        error_ = FilesInUse::of(configPath_).refusal(request.pdf);
    if (!error_.isEmpty())
        return std::nullopt;
    // The document is kept only once every argument has passed.
    document_ = *document;
    return AdmissionId(id);
}

bool BatchPrint::login(const QString& loginName) {
    BatchLogin batch(dm_, configPath_);
    // The password is read through batchPassword(), and the task text completes a refusal.
    if (batch.loginToPost(loginName, batchPassword(), QStringLiteral("print clinical summaries")))
        return true;
    error_ = batch.error();
    return false;
}

// As the program opens it from the list, the editor loading it without
// showing itself; a summary is never begun here.
bool BatchPrint::loadAdmission(AdmissionId admission) {
    try {
        dm_.brw_IpdList->reopen(filters::listedAdmission(admission));
        if (dm_.brw_IpdList->isEmpty()) {
            error_ = QStringLiteral("Admission %1 was not found.").arg(admission.value());
            return false;
        }
        // An empty brw_RFA after loading means the admission has no summary.
        AdmissionOpening(dm_).loadAdmission(admission);
        if (dm_.brw_RFA->isEmpty()) {
            error_ = QStringLiteral("Admission %1 has no clinical summary to print.")
                         .arg(admission.value());
            return false;
        }
        // Built only for an admission that will print.
        editor_.emplace(dm_, messages_, session_, clock_, std::function<QString()>{},
                        FormImages::fromConfig(configPath_), PrintSet::Preview{});
        // The editor's summary form loads the admission just as it would on screen.
        editor_->f_RFA.load(admission);
    } catch (const DatabaseError& failure) {
        error_ = failure.text();
        return false;
    }
    return true;
}

bool BatchPrint::writeFile(AdmissionId admission, const QString& file) {
    try {
        const report::Document printout =
            *documents::printout(document_, dm_, admission, editor_->printSet);
        // Warnings are printed to stderr but do not stop the file from being written.
        for (const QString& warning : printout.warnings)
            std::fprintf(stderr, "%s\n", qPrintable(warning));
        writePdf(printout, file);
    } catch (const DatabaseError& failure) {
        error_ = failure.text();
        return false;
    } catch (const ReportError& failure) {
        error_ = failure.text();
        return false;
    }
    return true;
}

int printBatch(const BatchPrintRequest& request) {
    BatchPrint batch(QString::fromLatin1(Config::fileName));
    const int code = batch.run(request);
    // The reason is printed only when no file was written.
    if (code != BatchPrint::written)
        std::fprintf(stderr, "%s\n", qPrintable(batch.error()));
    return code;
}

} // namespace kiv
