#include "scripts/confmon/WizConfMonOp.h"

CWizConfMonOp::~CWizConfMonOp() = default;
