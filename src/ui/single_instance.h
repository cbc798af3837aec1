#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace brennic {

// One running copy per user and data folder: the first claims a local
// server; a later start finds it, asks it to come forward and gives way.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  explicit SingleInstance(QObject* parent = nullptr);

  // True when this process is the running copy. False when another copy
  // answered; it has then been asked to bring its window to the front.
  bool claim();

  // Named after the user and the data folder, so that copies kept apart by
  // BRENNIC_HOME do not meet.
  static QString server_name();

 signals:
  void activation_requested();

 private:
  static bool ask_running_copy(const QString& name);
  void accept_requests();

  QLocalServer* server_ = nullptr;
};

}  // namespace brennic
