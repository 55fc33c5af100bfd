#include "qevfoldertypebuilder.h"

CQevFolderTypeBuilder::~CQevFolderTypeBuilder() = default;
