#include "Unit10.h"

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox() : TForm(QStringLiteral(":/forms/Unit10.json"), {})
{
    // The same box in every program: its definition words the line, the
    // program's registration gives the name and the build its release.
    auto *product = Find<vcl::TLabel>(QStringLiteral("ProductName"));
    product->SetCaption(product->Caption().arg(QStringLiteral(PROGRAM_PRODUCT)));
    // The release, as the changelog names it.
    auto *version = Find<vcl::TLabel>(QStringLiteral("Version"));
    version->SetCaption(version->Caption().arg(QStringLiteral(PROGRAM_VERSION)));
}
