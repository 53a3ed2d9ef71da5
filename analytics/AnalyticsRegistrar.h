#pragma once
// Installs in the application frame's analytics seams (IDataCollect,
// ITKSwitch) the forwarders to the collector, CDataCollect::sharedData: the
// seam's sharedData with the caller's ids and flag, every other call on the
// collector made with empty ids. The shared library runs it from a static
// registrar; tests that link the folder alone call it. Calling it again
// changes nothing.
bool RegisterAnalytics();
