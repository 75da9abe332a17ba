#pragma once

class TCustomFormul;

/// Saves a document, or the whole set that it belongs to, in the taxpayer's folder of the tax year, writing each
/// file once. True only when all is on the disk; otherwise the person has been told and the documents stay changed.
bool ZapiszFormularzIZestaw(TCustomFormul* dokument);
