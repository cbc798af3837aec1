#include "ui/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include "settings/storage_location.h"

namespace brennic {
namespace {

constexpr int kWaitMilliseconds = 1000;

QString user_name() {
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = qEnvironmentVariable("USERNAME");
  return user;
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

QString SingleInstance::server_name() {
  const QByteArray folder = QDir::cleanPath(data_folder()).toUtf8();
  const QByteArray digest = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16);
  return QStringLiteral("brennic-%1-%2").arg(user_name(), QString::fromLatin1(digest));
}

bool SingleInstance::ask_running_copy(const QString& name) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(kWaitMilliseconds)) return false;
  socket.disconnectFromServer();
  return true;
}

bool SingleInstance::claim() {
  const QString name = server_name();
  if (ask_running_copy(name)) return false;
  // Nobody answered: a name left behind by a copy that crashed is stale.
  QLocalServer::removeServer(name);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name)) return true;  // run all the same, unguarded
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::accept_requests);
  return true;
}

void SingleInstance::accept_requests() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    emit activation_requested();
  }
}

}  // namespace brennic
