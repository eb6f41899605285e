#pragma once
// Public half of the key that signs SQ codes; the private half is kept off this repository.
inline const char kEmbeddedPublicKeyPem[] = "-----BEGIN PUBLIC KEY-----\n"
                                            "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA03XjMu5tWx2OgfZFxGjy\n"
                                            "eDN+MQfvX/ao1uivfc6I4kPakdnY+lSc+9y4aov4NTZ+7kLBx6lAO+Hubnqc0ZTm\n"
                                            "mwfzU4EAeu/t2McEP2fzFCDcacH62J9cIT+rLr0HTpLJdc9deTwnXsLMeJtDpjJj\n"
                                            "2JC812sPdVEjTd2u1pbXAnviwqpfE3unZcAg9qalRl8itNs2qCkJjLMnnO0tT1/6\n"
                                            "ib/q/NHZLcGB4mJRIwCA4+vpIvdY+7gT8nCNOHn4RhN+msl/N/0xYO1xNg9nS0A2\n"
                                            "ZWK/pMWdEsCkl0jz3x4LEtTTM7ZDL9MpC73empte+7nelyDGFMrKhGx/EUx8fPVl\n"
                                            "EwIDAQAB\n"
                                            "-----END PUBLIC KEY-----\n";
