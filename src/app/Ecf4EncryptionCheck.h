#pragma once

#include <QString>

class QTextStream;

namespace kiv {

// kiv --check ecf4-encryption [--xml FILE]: encrypts a sample CF4 with the
// insurer's certificate of config.txt and checks the attachment as far as
// the public key allows; with --xml the sample and its attachment are kept
// as FILE and FILE.enc, for a decryption test with the insurer. 0 when the
// attachment is sound, 1 otherwise.
int runEcf4EncryptionCheck(const QString& configPath, const QString& xml, QTextStream& out,
                           QTextStream& err);

} // namespace kiv
