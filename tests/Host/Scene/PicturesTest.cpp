#include "Host/Scene/ViewManager.h"
#include "Support/OnlineTest.h"

namespace meja {
namespace {

using PictureDownload = OnlineTest;

TEST_F(PictureDownload, SucceedsOnlyForAPlainBitmapOnTheWeb) {
  using namespace std::string_literals;
  // The suffix s keeps the zero bytes inside the image, where a plain literal would be cut.
  server.Serve("https://photos.test/dot.gif",
               "GIF89a\1\0\1\0\x80\0\0\0\xff\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"s);
  server.Serve("https://photos.test/dot.ppm", "P3 1 1 255 0 255 0\n");
  const Node photo = viewMgr().CreateBox("Photo");
  Scope scope;
  std::string outcomes;
  // A valid GIF, another image format, a picture the server lacks, and a local file, which must
  // fail.
  for (const char* address : {"https://photos.test/dot.gif", "https://photos.test/dot.ppm",
                              "https://photos.test/none.png", "file:///dot.gif"}) {
    photo.LoadPicture(address, {scope, [&](bool arrived) { outcomes += arrived ? '+' : '-'; }});
    Advance(100ms);
  }
  EXPECT_EQ(outcomes, "+---");
  EXPECT_EQ(photo.Get("source").Text(), "");
}

}  // namespace
}  // namespace meja
