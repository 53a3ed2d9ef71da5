# The TV variant of the layout: the layout with TV mode on and the TV
# overlay as the root's first overlay, so that it is the one applied.
#   cmake -DLAYOUT=FrameworkConfig.xml -DOVERLAY=TVOverlay.xml -DOUTPUT=tv/FrameworkConfig.xml -P MakeTVLayout.cmake
file(READ ${LAYOUT} layout)
file(READ ${OVERLAY} overlay)
string(FIND "${layout}" "<Framework>" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${LAYOUT}: no <Framework> root to turn TV mode on in")
endif()
string(REPLACE "<Framework>" "<Framework TVMode=\"1\">\n${overlay}" layout "${layout}")
file(WRITE ${OUTPUT} "${layout}")
