/*
 * Builds two HTML pages: "/tab" gets the details page, and any other path gets the page that links
 * to it.
 */
#include "commscore/provider/ProviderWebButtonPage.h"

ProviderWebButtonPage::ProviderWebButtonPage(QObject *parent)
    : ProviderLocalPages("web button's test page", parent)
{
}

QByteArray ProviderWebButtonPage::page(const QByteArray &path) const
{
    const QByteArray style = "<style>body{font-family:sans-serif;margin:16px;color:#1f2933}"
                             "a{color:#1a5fc8}</style>";
    // An exact match: "/tab?x=1" gets the Services page.
    if (path == "/tab")
        return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Service details</title>" + style
               + "</head><body><h1>Service details</h1><p>This page opened as a tab.</p></body></html>";
    // The link is built for each request, so it carries the port being served at that moment.
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Services</title>" + style
           + "</head><body><h1>Services</h1><p><a id=\"tab\" href=\"" + tabAddress().toUtf8()
           + "\" target=\"_blank\">Service details</a> open in a tab.</p></body></html>";
}
