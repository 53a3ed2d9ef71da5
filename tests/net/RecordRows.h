#pragma once
// Decoding and encoding one lobby record for the tables of the record tests
// and the sweep: a reader's printed result, or the malformed mark.

#include "net/AGProtocol.h"
#include "server/agproexception.h"
#include "server/biosexception.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The record read from the body, printed; nothing when the reader threw the
// stream's or the record's error (any other exception goes on).
using Decoder = std::function<std::optional<std::string>(const std::string&)>;

template <class R>
std::optional<std::string> DecodeAs(const std::string& body) {
  std::vector<char> bytes(body.begin(), body.end());
  bistream in(false);
  in.attach(bytes.data(), static_cast<long>(bytes.size()));
  R rec;
  try {
    in >> rec;
  } catch (const biosexception&) {
    return std::nullopt;
  } catch (const agproexception&) {
    return std::nullopt;
  }
  return RecordText(rec);
}

template <class R>
Decoder As() {
  return &DecodeAs<R>;
}

// A request written into its capacity behind the header, and printed.
struct Written {
  std::string body;
  std::string text;
};

template <class R>
Written Encode(const R& rec) {
  std::vector<char> buffer(R::CAPACITY - 8);
  bostream out(false);
  out.attach(buffer.data(), static_cast<long>(buffer.size()));
  out << rec;
  return {std::string(buffer.data(), static_cast<std::size_t>(out.length())), RecordText(rec)};
}
