#pragma once

#include <QGuiApplication>

namespace brennic::testing {

// Fonts need the application; the tests run on the offscreen platform.
inline QGuiApplication& gui() {
  static int argc = 1;
  static char name[] = "pictures_test";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  return *application;
}

}  // namespace brennic::testing
