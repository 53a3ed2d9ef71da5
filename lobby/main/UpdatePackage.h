#pragma once
// The downloaded application package's fingerprint: its SHA-256 and size,
// recorded in the settings store when a download completes and checked
// before the package is offered or handed to the installer, so that a file
// changed or cut after its download is never installed.
//
//   updatepackage::Record(path);            // the download completed
//   if (!updatepackage::Verify(path)) ...   // fetch it again

#include <string>

namespace updatepackage {

// The settings key of the record ("<sha-256 hex>#<size>").
inline constexpr const char* DIGEST_KEY = "KW_DATA_APKDIGEST";

// "<sha-256 hex>#<size>" of the file; false when it cannot be read.
bool Fingerprint(const std::string& path, std::string& out);
// Stores the file's fingerprint; removes the record when it cannot be read.
void Record(const std::string& path);
// True only when a record exists and the file still matches it.
bool Verify(const std::string& path);

}  // namespace updatepackage
