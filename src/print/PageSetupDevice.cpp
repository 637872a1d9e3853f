/*
 * Keeps one installed factory for the whole program and makes page-setup objects from it, falling
 * back to the PDF setup.
 */
#include "print/PageSetupDevice.h"

#include "print/PdfPageSetup.h"

namespace
{

PageSetupFactory &factory()
{
    static PageSetupFactory installed;
    return installed;
}

} // namespace

void setPageSetupFactory(PageSetupFactory make)
{
    factory() = std::move(make);
}

std::unique_ptr<PageSetupDevice> makePageSetupDevice()
{
    // An empty factory, or one that answers null, gives the PDF setup.
    if (factory())
        if (auto setup = factory()())
            return setup;
    return std::make_unique<PdfPageSetup>();
}
