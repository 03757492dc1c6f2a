// Lets the player pick a picture. Provided by the shell or by a test.
#pragma once

#include <string>

#include "Host/Runtime/Scope.h"

namespace meja {

struct PickedPhoto {
  bool ok = false;   // False after a cancel, or when the file is no picture.
  std::string name;  // Of a JPEG copy in the folder "cache" of the data folder.
};

class PhotoPicker {
 public:
  virtual ~PhotoPicker() = default;
  virtual void OpenImages(Callback<const PickedPhoto&> done) = 0;
};

}  // namespace meja
