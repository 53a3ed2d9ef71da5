#pragma once
// The options every libcurl transfer of the program sets, kept in one
// place: only http and https are spoken, after a redirect too; the peer's
// certificate and host name are verified; no signals are raised, since
// transfers run on worker threads where a time-out signal would land on
// another thread.
//
//   CURL* handle = curl_easy_init();
//   engine::setWebTransferOptions(handle);
//   curl_easy_setopt(handle, CURLOPT_URL, url);

#include <curl/curl.h>

namespace engine {

// Sets those options on a transfer the caller owns; a null handle is
// ignored.
void setWebTransferOptions(CURL* handle);

}  // namespace engine
