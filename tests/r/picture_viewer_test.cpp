// The window of R pictures and what its resizing tells the dialog that owns it.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <string>
#include <vector>

#include "r/ui/picture_viewer.h"

namespace corvana {
namespace picture_viewer_test {

TEST(PictureViewer, AFloatingToolWindowWithAStretchedPicture) {
  TViewerForm visor;
  EXPECT_TRUE(visor.isWindow());
  EXPECT_TRUE(visor.windowFlags().testFlag(Qt::Tool));
  EXPECT_TRUE(visor.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(visor.size(), QSize(480, 480));
  ASSERT_EQ(visor.findChild<QLabel*>(QStringLiteral("Image1")), visor.Image1);
  EXPECT_TRUE(visor.Image1->hasScaledContents());
  EXPECT_EQ(visor.miboton, nullptr);
  EXPECT_EQ(visor.miclbox, nullptr);
  visor.show();
  visor.resize(300, 200);
  // Lets the pending resize and layout events run before the picture is measured.
  QApplication::processEvents();
  EXPECT_EQ(visor.Image1->size(), visor.size());  // fills the window
}

TEST(PictureViewer, AResizeFiresTheButtonThenTheListOnceEach) {
  TViewerForm visor;
  visor.show();
  // Showing the window brings a resize event of its own. It is spent here, before the button is
  // attached, so that the counts below start from zero.
  QApplication::processEvents();
  QPushButton boton;
  QListWidget lista;
  std::vector<std::string> avisos;
  QObject::connect(&boton, &QPushButton::clicked, [&] { avisos.push_back("boton"); });
  visor.miboton = &boton;
  visor.resize(500, 400);
  QApplication::processEvents();
  EXPECT_EQ(avisos, (std::vector<std::string>{"boton"}));

  // The list's handler runs only with a list, and receives the viewer.
  QObject* remitente = nullptr;
  // Set while miclbox is still null, so the next resize adds only "boton". Once a list is
  // attached, one resize adds "boton" and then "lista".
  visor.alHacerClicEnMiclbox = [&](QObject* s) {
    remitente = s;
    avisos.push_back("lista");
  };
  // Each resize uses a new size, because setting the current size again would send no event.
  visor.resize(510, 400);
  QApplication::processEvents();
  EXPECT_EQ(avisos, (std::vector<std::string>{"boton", "boton"}));
  visor.miclbox = &lista;
  visor.resize(520, 410);
  QApplication::processEvents();
  EXPECT_EQ(avisos, (std::vector<std::string>{"boton", "boton", "boton", "lista"}));
  // The sender is the viewer itself, not the list that enabled the call.
  EXPECT_EQ(remitente, &visor);
}

}  // namespace picture_viewer_test
}  // namespace corvana
