// The yardstick for the agent's start-up: a Qt window of the agent's size
// with a label, an edit box and a button (so that fonts and the widget style
// load as for any real page), which then sends one status request to the
// service endpoint, and nothing else.
#include "frame.h"
#include "wizard.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(Wizard::kDesignWidth, Wizard::kDesignHeight);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Server address:")));
    layout->addWidget(new QLineEdit);
    layout->addWidget(new QPushButton(QStringLiteral("Next")));
    layout->addStretch();
    window.show();

    QLocalSocket socket;
    QTimer::singleShot(0, &socket, [&socket] {
        socket.connectToServer(qEnvironmentVariable("LODESTAR_SERVICE_ENDPOINT"));
        socket.write("{\"action\":\"get_connection_status\"}\n");
        socket.write(Frame::kEndMarker, qint64(Frame::kMarkerSize));
        socket.flush();
    });
    return app.exec();
}
