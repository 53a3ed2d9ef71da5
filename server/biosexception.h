#pragma once
// Thrown by bistream and bostream when an operation would leave the buffer.

class biosexception {
 public:
  enum BIOSEXCEPTION_CODE {
    BIOS_READ_ERROR = 1,   // read or seekg outside the buffer
    BIOS_BOUND_ERROR = 2,  // every other operation outside the buffer
    BIOS_KEY_ERROR = 3,    // a lobby record announcing a key longer than its field
  };

  explicit biosexception(BIOSEXCEPTION_CODE code) : code(code) {}

  BIOSEXCEPTION_CODE code;
};
