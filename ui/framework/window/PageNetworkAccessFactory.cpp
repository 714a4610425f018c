#include "ui/framework/window/PageNetworkAccessFactory.h"

#include "platform/Log.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace {

// Answers every request but those for resources with the error reply of an
// unknown scheme. The pages need nothing else: inline data (data:) included,
// which no page uses and which would let an outside text hand a page an
// image of its choosing.
class RefusingNetworkAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        const QString scheme = request.url().scheme();
        if (scheme == QLatin1String("qrc"))
            return QNetworkAccessManager::createRequest(op, request, data);
        // Only the scheme: the rest of the address may be personal.
        LOG_CAT(3, "qml") << "A page's network request to a" << scheme.left(16) << "address was refused";
        return QNetworkAccessManager::createRequest(op, QNetworkRequest(QUrl()), data);
    }
};

} // namespace

QNetworkAccessManager *PageNetworkAccessFactory::create(QObject *parent)
{
    return new RefusingNetworkAccessManager(parent);
}
