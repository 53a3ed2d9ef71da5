// Every XML text of the program reaches TinyXML through ParseXml.
#include "platform/engine/core/XmlInput.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

#include <string>
#include <vector>

namespace {

// Writes the openings first and then the closings: depth 2 with an inner x gives <a><a>x</a></a>.
// With an empty closing text the opening is simply repeated side by side.
std::string nested(int depth, const std::string& open, const std::string& close, const std::string& inner = "") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

TEST(XmlInputTest, NestingIsCountedAsTinyXmlOpensElements) {
  const int limit = engine::kXmlDepthLimit;
  // The rows marked false hold one more open element than allowed, most of them with text that a
  // careless count would misread. If the quoted '/>' ended a tag, for instance, those elements
  // would count as empty and the depth would never grow.
  const struct {
    const char* what;
    std::string text;
    bool within;
  } cases[] = {
      {"40,000 deep", nested(40000, "<a>", "</a>"), false},
      {"one past the limit", nested(limit + 1, "<a>", "</a>"), false},
      {"at the limit", nested(limit, "<a>", "</a>"), true},
      {"unclosed past the limit", nested(limit + 1, "<a>", ""), false},
      {"siblings do not add up", nested(limit * 4, "<a></a>", ""), true},
      {"empty elements open nothing", nested(limit * 4, "<a x='1'/>", ""), true},
      {"a '/>' inside a value closes nothing", nested(limit + 1, "<a x=\"/>\" y = '/>'>", "</a>"), false},
      {"a '>' inside a value ends no tag", nested(limit + 1, "<a x=\"><b/></b></b>\">", "</a>"), false},
      {"comments hide tags", nested(limit + 1, "<!-- <a> -->", ""), true},
      {"comments hide closing tags", nested(limit + 1, "<a><!-- </a> -->", "</a>"), false},
      {"character data hides tags", "<r>" + nested(limit + 1, "<![CDATA[<a>]]>", ""), true},
      {"declarations and unknowns open nothing", "<?xml version=\"1.0\"?>" + nested(limit * 2, "<!x>", "") + "<r/>", true},
      {"names past ASCII open elements", nested(limit + 1, "<\xE5\x90\x8D>", ""), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::XmlDepthWithin(c.text, limit), c.within) << c.what;
    // A fresh document per row, so the error and the missing children can only come from this
    // call.
    TiXmlDocument document;
    if (!c.within) {
      EXPECT_FALSE(engine::ParseXml(document, c.text)) << c.what;
      EXPECT_EQ(document.ErrorId(), TiXmlBase::TIXML_ERROR_PARSING_ELEMENT) << c.what;
      // Refusal leaves no partial tree behind, and the error is one that TinyXML itself uses, so
      // callers can treat it like a failed parse.
      EXPECT_EQ(document.FirstChild(), nullptr) << c.what;
    }
  }
}

TEST(XmlInputTest, ADocumentWithinTheLimitParsesAsTinyXmlParsesIt) {
  TiXmlDocument document;
  ASSERT_TRUE(engine::ParseXml(document, "<?xml version=\"1.0\"?><r a=\"1\"><c>t</c></r>"));
  ASSERT_NE(document.RootElement(), nullptr);
  EXPECT_STREQ(document.RootElement()->Attribute("a"), "1");
  EXPECT_STREQ(document.RootElement()->FirstChildElement("c")->GetText(), "t");
  TiXmlDocument legacy;
  // These two bytes are not valid UTF-8; the legacy encoding hands them through unchanged.
  ASSERT_TRUE(engine::ParseXml(legacy, "<r n=\"\xD6\xD0\"/>", TIXML_ENCODING_LEGACY));
  EXPECT_STREQ(legacy.RootElement()->Attribute("n"), "\xD6\xD0");
}

// The bytes of a text placed at the very end of a readable page, before a
// page that cannot be read: any read past the text faults.
class GuardedText {
 public:
  // The text may be at most one page long, since its start is counted back from the page's end.
  explicit GuardedText(const std::string& text) {
    page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* memory = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    EXPECT_NE(memory, MAP_FAILED);
    base_ = static_cast<char*>(memory);
    EXPECT_EQ(mprotect(base_ + page_, page_, PROT_NONE), 0);
    // The last byte of the text sits directly before the unreadable page. There is no terminating
    // zero, so a reader that looks for one faults.
    start_ = base_ + page_ - text.size();
    std::memcpy(start_, text.data(), text.size());
    size_ = text.size();
  }
  ~GuardedText() { munmap(base_, 2 * page_); }
  // A copy would unmap the same pages a second time.
  GuardedText(const GuardedText&) = delete;
  GuardedText& operator=(const GuardedText&) = delete;

  // Valid only while this object lives, as the view points into the mapping.
  std::string_view view() const { return {start_, size_}; }

 private:
  std::size_t page_ = 0;
  char* base_ = nullptr;
  char* start_ = nullptr;
  std::size_t size_ = 0;
};

TEST(XmlInputTest, ATextCutInsideAUtf8CharacterIsReadNoFurtherThanItsEnd) {
  // Most tails announce more bytes than follow: C3 needs one more, E4 two and F0 three. FF can
  // start no character. Paired with the heads, the cut falls in a tag name, an attribute value,
  // element text and a comment.
  for (const char* tail : {"\xC3", "\xE4", "\xE4\xB8", "\xF0", "\xF4\x80\x80", "\xFF"}) {
    for (const char* head : {"<?xml ?><", "<?xml version=\"1.0\"?><root attribute=\"", "<?xml ?><a>", "<?xml ?><a><!--"}) {
      const GuardedText text(std::string(head) + tail);
      TiXmlDocument document;
      // The documents are left unclosed, so parsing has to fail. A read beyond the end would stop
      // the whole test program rather than fail this check.
      EXPECT_FALSE(engine::ParseXml(document, text.view())) << head << tail;
    }
  }
}

}  // namespace
