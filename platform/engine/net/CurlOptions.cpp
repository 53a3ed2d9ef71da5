/*
 * Applies the shared options to a handle, leaving its other options as they were.
 */
#include "platform/engine/net/CurlOptions.h"

namespace engine {

void setWebTransferOptions(CURL* handle) {
  if (!handle) return;
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects have a protocol list of their own in libcurl.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
}

}  // namespace engine
