/*
 * Holds one process-wide chain behind a function-local static: Ensure creates it on first use,
 * while Find only looks.
 */
#include "app/application/DravelChain.h"

#include <memory>

namespace {

std::unique_ptr<CDravelChain>& Chain()
{
    static std::unique_ptr<CDravelChain> chain;
    return chain;
}

}  // namespace

CDravelChain& CDravelChain::Ensure()
{
    if (!Chain())
        Chain().reset(new CDravelChain());
    return *Chain();
}

CDravelChain* CDravelChain::Find()
{
    return Chain().get();
}
