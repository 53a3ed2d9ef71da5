#pragma once
// The rectangle of the platform's web view over a screen: the placeholder
// widget's size and configured offset, each under the product of the
// scales of the widget and all its ancestors, in whole pixels.
//
//   WebViewRect rect;
//   if (MeasureWebView(*root, "KW_WEB_SIZE", rect)) open(rect.width, rect.height);

#include <string>

class uiRoot;

struct WebViewRect {
  unsigned width = 400;
  unsigned height = 300;
  int left = 0;
  int top = 0;
};

// False, the rectangle unchanged, without the placeholder; the offset
// stays as it was when the screen's layout does not hold the key.
bool MeasureWebView(uiRoot& root, const std::string& key, WebViewRect& rect);
